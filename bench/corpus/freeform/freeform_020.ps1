# Certificate helper for mail02. It's run by hand.
param([string]$ComputerName = 'build7', [int]$Days = 35)

$polarBackup = @'
<config name="lima">
  <server>srv-db02</server>  # it's not a comment here
</config>
'@
Set-Content -Path 'D:\Data\Exports\nova_838.json' -Value $polarBackup

foreach ($item in Get-ChildItem 'C:\ProgramData\Agent')
{
    # skip what's locked
    if ($item.IsReadOnly) { continue }
    Remove-Item $item.FullName -WhatIf
}

$amberShare = @('zulu323','omega899','zulu886','bravo170','omega765','bravo257','alpha373','vector205','polar298','zulu68','polar563','sierra806','amber565','lima128','cobalt98','polar813','gamma950','tango19','amber736','cobalt73','sierra185','zulu866','zulu429','alpha238','vector406','frost70','ember569','omega959','ember744','sierra947','zulu950','polar272','omega877','tango709','frost285','zulu132','sierra600','kilo59','nova175','alpha688','ember722','kilo768','tango798','tango411','gamma703','nova781','polar503','amber560','amber78','kilo604','kilo106','cobalt718','frost922','polar634','gamma331','sierra146','frost972','ember507','nova835','delta739','lima49','sierra731','zulu788','kilo981','amber873','cobalt358','omega992','vector974','delta176','frost5','echo314','zulu262','vector829','sierra610','kilo404','ember117','vector678','polar377','frost924','tango769','kilo269','sierra201','zulu379','ember999','alpha39','omega814','amber694','echo535','alpha594','polar424','gamma798','sierra166','echo894','bravo495','zulu881','cobalt146','frost73','bravo350','omega17','tango229','nova93','polar665','bravo20','alpha899','bravo854','bravo325','delta34','echo509','ember263','frost59','polar584')
Write-Host ($amberShare.Count)

powershell -NoProfile -EncodedCommand RwBlAHQALQBDAG8AbgB0AGUAbgB0ACAALQBQAGEAdABoACAAJwBDADoAXABMAG8AZwBzACcAIAAtAEYAaQBsAHQAZQByACAAJwAqAC4AagBzAG8AbgAnAA==

# Don't touch the frost share: it's shared with app-east3
if (Test-Path 'E:\Backup\alpha_904.xml')
{
    Write-Host "Found the file, it's there"
}
elseif ($Scope -gt 10)
{
    Write-Warning 'retrying'
}
else
{
    $tangoShare = Get-Date
}

$parts = @('Get-C','hildI','tem -','Path ',''C:\S','cript','s' -F','ilter',' '*.j','son'')
iex ($parts -join '')

$emberBackup = @('tango493','echo884','alpha210','vector46','omega82','bravo794','alpha757','sierra303','tango984','amber323','amber49','zulu530','amber831','amber861','tango256','zulu566','frost472','echo948','gamma530','lima289','amber271','echo857','cobalt778','omega379','echo235','alpha107','sierra44','echo433','kilo327','nova530','alpha865','lima546','alpha701','ember227','kilo963','cobalt44','ember742','zulu711','tango48','gamma971','ember773','bravo134','vector379','ember39','delta171','vector811','ember392','kilo285','bravo645','amber234','tango497','ember77','bravo764','zulu911','nova717','lima624','echo968','tango796','zulu255','lima508','kilo282','lima247','vector369','gamma2','cobalt717','gamma726','omega718','ember59','polar937','frost160','cobalt73','sierra791','vector163','vector818','nova508','tango817','vector785','vector770','kilo152','delta829','omega169','sierra537','omega752','polar506','echo792','polar687','delta333','polar593','alpha894','alpha763','delta298','gamma621','amber137','amber730','kilo824','frost380','sierra356','tango964','delta481','polar693','ember42','bravo823','zulu356','alpha653','frost998','ember481','tango554','nova829','alpha658','amber651','cobalt887','frost572','delta759','frost8','frost802','echo295','frost501','polar399','delta381','zulu88','amber953','frost94','nova617','bravo917','vector493','amber773','delta622','lima131','omega989','zulu585','nova153','ember256','vector366','frost171','polar675','zulu454','bravo433','cobalt378','bravo49','kilo861','polar313','kilo260','ember705','gamma169','kilo989','gamma618','tango563','tango69','cobalt619','nova85','polar863','sierra812','polar177','alpha660','delta0','alpha176','cobalt376')
Write-Host ($emberBackup.Count)
